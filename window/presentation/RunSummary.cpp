#include "window/presentation/RunSummary.h"

#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/presentation/Sentences.h"

#include <QLineEdit>
#include <QStringList>

namespace tessivarne {

QString RunSummary::paused(const Form1& form)
{
    return tr("Paused.") + u' ' + figures(form);
}

QString RunSummary::ended(const Form1& form, EndReason reason, const FieldStore& store)
{
    return endReason(reason, store) + u' ' + figures(form);
}

QString RunSummary::credits(const Form1& form)
{
    const QStringList words = {
        form.Text1->text(),   form.Text2->text(),   form.Text8->text(),
        form.Label17->text(), form.Label18->text(), form.Label19->text(),
        form.Label24->text(), form.Label20->text(), form.Label21->text(),
    };
    return words.join(u' ') + u'.';
}

QString RunSummary::endReason(EndReason reason, const FieldStore& store)
{
    return Sentences::runEnd(reason, endFigures(reason, store));
}

QString RunSummary::figures(const Form1& form)
{
    return tr("Stationary time %1 seconds, velocity %2 kilometres per second, inertial mass %3 kilograms, "
              "length %4 metres, time on board %5 seconds.")
        .arg(form.Label20->text(), form.Label18->text(), form.Label19->text(), form.Label24->text(),
             form.Label21->text());
}

}  // namespace tessivarne

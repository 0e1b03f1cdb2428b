#include "window/presentation/RunSummary.h"

#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/presentation/Sentences.h"
#include "window/presentation/SpokenFigures.h"

#include <QLineEdit>
#include <QStringList>

namespace tessivarne {

QString RunSummary::paused(const Form1& form)
{
    //: What a screen reader is told as a run pauses, before the figures of the displays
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
    //: What a screen reader is told of the displays after "Paused." or why a run ended: %1 is the stationary
    //: time ("1649 seconds"), %2 the velocity ("82,449998962990 kilometres per second"), %3 the inertial
    //: mass ("4,000000151067 kilograms"), %4 the length ("0,799999969787 metres"), %5 the time on board
    //: ("1648,999979222070 seconds"), each a figure with its unit
    return tr("Stationary time %1, velocity %2, inertial mass %3, length %4, time on board %5.")
        .arg(SpokenFigures::seconds(form.Label20->text()),
             SpokenFigures::kilometresPerSecond(form.Label18->text()),
             SpokenFigures::kilograms(form.Label19->text()), SpokenFigures::metres(form.Label24->text()),
             SpokenFigures::seconds(form.Label21->text()));
}

}  // namespace tessivarne

#include "window/presentation/ButtonSummaries.h"

#include <QAccessible>
#include <QPushButton>

namespace tessivarne {

ButtonSummaries::ButtonSummaries(QPushButton* accelerate, QPushButton* initialize)
    : m_accelerate{accelerate, accelerate->accessibleDescription(), {}},
      m_initialize{initialize, initialize->accessibleDescription(), {}}
{ }

void ButtonSummaries::tell(const QString& onAccelerate, const QString& onInitialize)
{
    tell(m_accelerate, onAccelerate);
    tell(m_initialize, onInitialize);
}

void ButtonSummaries::tell(Told& told, const QString& summary)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    const QString description = summary.isEmpty() ? told.description : summary + u' ' + told.description;
    // Each change is an event to assistive tools: only real ones.
    if (told.button->accessibleDescription() != description)
        told.button->setAccessibleDescription(description);
#else
    if (!summary.isEmpty() && summary != told.summary) {
        QAccessibleAnnouncementEvent announcement(told.button, summary);
        QAccessible::updateAccessibility(&announcement);
    }
#endif
    told.summary = summary;
}

}  // namespace tessivarne

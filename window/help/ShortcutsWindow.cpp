#include "window/help/ShortcutsWindow.h"

#include "window/keys/Keys.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>

namespace tessivarne {

ShortcutsWindow::ShortcutsWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("ShortcutsWindow"));
    setWindowTitle(tr("Tessivarne Brondimaxel! - Keyboard Shortcuts"));

    auto* intro =
        new QLabel(tr("The keys of the program's windows. A menu's item is reached with its "
                      "menu's keys, then its letter."));
    intro->setWordWrap(true);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("keyList"));
    m_list->setAccessibleName(tr("Keyboard shortcuts"));
    m_list->setToolTip(tr("Every key of the program, by the window where it works"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Keys"), tr("What they do")});
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (KeyPlace place : {KeyPlace::mainWindow, KeyPlace::chartWindow, KeyPlace::saveDialog,
                           KeyPlace::helpWindows, KeyPlace::everyWindow}) {
        auto* group = new QTreeWidgetItem(m_list, {Keys::placeName(place)});
        group->setFirstColumnSpanned(true);
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        for (const KeyEntry& e : Keys::table()) {
            if (e.place == place)
                new QTreeWidgetItem(group, {Keys::keysText(e.key), Keys::what(e.key)});
        }
    }
    m_list->expandAll();
    // Its columns as wide as their texts: the window is never made narrower
    // than that (Help).
    m_list->resizeColumnToContents(0);
    m_list->resizeColumnToContents(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list, 1);

    for (const QKeySequence& keys : Keys::shortcuts(Key::closeHelp))
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    // As wide as the list's columns, as tall as its rows, within the screen.
    const QHeaderView* header = m_list->header();
    const int rows = m_list->topLevelItemCount() + int(Keys::table().size()) + 1;
    const QSize wanted(header->length() + 2 * m_list->frameWidth() + 40,
                       rows * m_list->sizeHintForRow(0) + intro->sizeHint().height() + 60);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size() * 9 / 10;
    resize(wanted.boundedTo(screen));
}

}  // namespace tessivarne

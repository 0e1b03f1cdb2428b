#include "window/chart/ChartWindow.h"

#include "window/chart/ChartCanvas.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tessivarne {

ChartWindow::ChartWindow(const RunHistory& history, std::function<RunPoint()> latest, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(tr("Tessivarne Brondimaxel! - Chart"));
    if (parent)
        setWindowIcon(parent->windowIcon());

    m_canvas = new ChartCanvas(history, std::move(latest), this);
    m_canvas->setAccessibleName(tr("Chart of the run"));
    m_canvas->setAccessibleDescription(
        tr("Velocity, inertial mass, length and time on board against the stationary time"));

    m_saveButton = new QPushButton(tr("&Save picture…"), this);
    m_saveButton->setObjectName(QStringLiteral("savePicture"));
    m_saveButton->setAutoDefault(false);
    connect(m_saveButton, &QPushButton::clicked, this, &ChartWindow::askToSavePicture);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_canvas, 1);
    layout->addLayout(buttons);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(900, 640);
}

void ChartWindow::follow(bool complete)
{
    m_canvas->follow(complete);
}

void ChartWindow::paintNow()
{
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

QImage ChartWindow::picture() const
{
    return m_canvas->picture();
}

bool ChartWindow::savePicture(const QString& fileName) const
{
    return picture().save(fileName, "PNG");
}

void ChartWindow::askToSavePicture()
{
    // Window-modal and opened, not executed: the run goes on while the user
    // chooses, and the picture shows the chart as it is when they confirm.
    auto* dialog = new QFileDialog(this, tr("Save picture"), QString(), tr("PNG pictures (*.png)"));
    dialog->setObjectName(QStringLiteral("savePictureDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(QStringLiteral("tessivarne-chart.png"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
        if (savePicture(file))
            return;
        auto* box =
            new QMessageBox(QMessageBox::Warning, windowTitle(),
                            tr("The picture could not be written to %1.").arg(file), QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("savePictureFailed"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
    });
    dialog->open();
}

}  // namespace tessivarne

#pragma once

#include "window/form/FormLayout.h"

#include <QMainWindow>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tessivarne {

class DisplayLabel;
class SpinButton;

// The program's one window: the inputs, the read-outs and the commands.
// This class only builds the window and gives it its look, each control
// where the window's layout (FormLayout.h) places it; the controls are
// public so the code that drives them can connect to them.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    QMenu* mnuFile = nullptr;
    QAction* mnuInitialize = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuChart = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuManual = nullptr;
    QAction* mnuShortcuts = nullptr;
    QAction* mnuAbout = nullptr;

    QLabel* Image1 = nullptr;

    // What is pushed, and how
    QWidget* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLabel* Label23 = nullptr;

    // How the body moves
    QWidget* Frame3 = nullptr;
    QLabel* Label3 = nullptr;
    DisplayLabel* Label17 = nullptr;
    SpinButton* SpinButton2 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label4 = nullptr;
    DisplayLabel* Label18 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    DisplayLabel* Label19 = nullptr;
    SpinButton* SpinButton3 = nullptr;
    QLabel* Label16 = nullptr;

    // Its length as the stationary system measures it
    QGroupBox* Frame5 = nullptr;
    DisplayLabel* Label24 = nullptr;
    SpinButton* SpinButton4 = nullptr;
    QLabel* Label25 = nullptr;

    // The two clocks
    QGroupBox* Frame4 = nullptr;
    QLabel* Label8 = nullptr;
    DisplayLabel* Label20 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label10 = nullptr;
    DisplayLabel* Label21 = nullptr;
    SpinButton* SpinButton5 = nullptr;
    QLabel* Label13 = nullptr;

    // How fast time runs on screen
    QWidget* Frame2 = nullptr;
    QLabel* Label6 = nullptr;
    SpinButton* SpinButton1 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLabel* Label9 = nullptr;

    QPushButton* CommandButton1 = nullptr;
    QPushButton* CommandButton3 = nullptr;
    QPushButton* CommandButton2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void updateBanner();

private:
    void createMenus();
    void createInputFrame();
    void createMotionFrame();
    void createLengthFrame();
    void createTimeFrame();
    void createSpeedFrame();
    void createButtons();
    void leaveOutOverlaps(const QList<QWidget*>& framesTopToBottom);
    void setUpAccessibility();
    void setUpToolTips();
    void setUpTabOrder();

    // Each control is made in the container its placement names, where it
    // places it, and given the look it names.
    QWidget* containerOf(const Placement& place) const;
    static void put(QWidget* control, const Placement& place);
    QLabel* createLabel(const Placement& place, const QString& text);
    QLineEdit* createInput(const Placement& place, const QString& text);
    DisplayLabel* createDisplay(const Placement& place, const QString& text);
    SpinButton* createSpin(const Placement& place, const QString& toolTip);
    static QString decimalsToolTip();
    QWidget* createFrame(const Placement& place);
    QGroupBox* createCaptionedFrame(const Placement& place, const QString& caption,
                                    const QColor& captionColor);
    QPushButton* createButton(const Placement& place, const QString& text, const QString& styleSheet);

    bool m_screenWatched = false;
};

}  // namespace tessivarne

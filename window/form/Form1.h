#pragma once

#include <QMainWindow>
#include <QRect>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tessivarne {

class DisplayLabel;
class SpinButton;

// The form was drawn in twips; 15 twips make one logical pixel.
constexpr int twipsToPixels(int twips)
{
    return qRound(twips / 15.0);
}

QRect twipsRect(int left, int top, int width, int height);

// The program's one window: the inputs, the read-outs and the commands.
// This class only builds the window and gives it its look; the controls are
// public so the code that drives them can connect to them.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // Size of the area below the menu bar, in twips.
    static constexpr int clientWidthTwips = 5265;
    static constexpr int clientHeightTwips = 6315;

    QMenu* mnuFile = nullptr;
    QAction* mnuInitialize = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuChart = nullptr;
    QMenu* mnuHelp = nullptr;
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
    void createInputFrame(QWidget* client);
    void createMotionFrame(QWidget* client);
    void createLengthFrame(QWidget* client);
    void createTimeFrame(QWidget* client);
    void createSpeedFrame(QWidget* client);
    void createButtons(QWidget* client);
    void leaveOutOverlaps(const QList<QWidget*>& framesTopToBottom);
    void setUpAccessibility();
    void setUpTabOrder();

    QLabel* createCaption(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
    QLabel* createUnit(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
    QLineEdit* createInput(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
    DisplayLabel* createDisplay(QWidget* parent, const char* name, const QString& text,
                                const QRect& geometry);
    SpinButton* createSpin(QWidget* parent, const char* name, const QRect& geometry, const QString& toolTip);
    static QString decimalsToolTip();
    QWidget* createFrame(QWidget* parent, const char* name, const QRect& geometry);
    QGroupBox* createCaptionedFrame(QWidget* parent, const char* name, const QString& caption,
                                    const QColor& captionColor, const QRect& geometry);
    QPushButton* createButton(QWidget* parent, const char* name, const QString& text,
                              const QString& styleSheet, const QRect& geometry);

    bool m_screenWatched = false;
};

}  // namespace tessivarne

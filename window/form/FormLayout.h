#pragma once

#include <QRect>
#include <QtGlobal>

#include <string_view>

namespace tessivarne {

// The measurements of the window Form1, written once: where each control
// lies in its container, in twips, and what it is. Form1 builds the window
// from this table, and its layout test checks the window on the screen
// against it.
//
// The form was drawn in twips; 15 twips make one logical pixel.
constexpr int twipsToPixels(int twips)
{
    return qRound(twips / 15.0);
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect toPixels() const
    {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    }
};

// What a control is, which decides how it looks: its kind of widget, its
// face and its colours.
enum class Look {
    Banner,          // the picture at the top
    Frame,           // a frame without a caption, which draws nothing of its own
    CaptionedFrame,  // a frame with a caption in its edge
    Caption,         // a caption in the digital face
    Unit,            // a unit in the plain face
    Input,           // an input field
    Factor,          // the field that shows the time factor
    TimesSign,       // the sign after the factor
    Display,         // a read-out
    Spin,            // a spin button
    Button,          // a command button
};

struct Placement {
    std::string_view name;       // the control's object name
    std::string_view container;  // the frame it lies in, or clientName
    TwipsRect twips;             // in the container
    Look look;
};

// The area below the menu bar, which holds the banner, the frames and the
// buttons, and its size.
inline constexpr std::string_view clientName = "client";
inline constexpr int clientWidthTwips = 5265;
inline constexpr int clientHeightTwips = 6315;

// Each frame comes before the controls in it.
inline constexpr Placement formLayout[] = {
    {"Image1", clientName, {480, 0, 4320, 945}, Look::Banner},

    {"Frame1", clientName, {120, 915, 5025, 1335}, Look::Frame},
    {"Label1", "Frame1", {480, 240, 615, 255}, Look::Caption},
    {"Text1", "Frame1", {1125, 200, 3350, 330}, Look::Input},
    {"Label15", "Frame1", {4515, 240, 255, 255}, Look::Unit},
    {"Label2", "Frame1", {120, 600, 975, 255}, Look::Caption},
    {"Text2", "Frame1", {1125, 560, 3350, 330}, Look::Input},
    {"Label14", "Frame1", {4515, 600, 255, 255}, Look::Unit},
    {"Label22", "Frame1", {360, 960, 735, 255}, Look::Caption},
    {"Text8", "Frame1", {1125, 910, 3350, 330}, Look::Input},
    {"Label23", "Frame1", {4520, 960, 255, 255}, Look::Unit},

    {"Frame3", clientName, {120, 2250, 5025, 1320}, Look::Frame},
    {"Label3", "Frame3", {120, 240, 1335, 255}, Look::Caption},
    {"Label17", "Frame3", {1440, 240, 2415, 255}, Look::Display},
    {"SpinButton2", "Frame3", {3870, 240, 180, 255}, Look::Spin},
    {"Label11", "Frame3", {4080, 240, 855, 255}, Look::Caption},
    {"Label4", "Frame3", {480, 600, 855, 255}, Look::Caption},
    {"Label18", "Frame3", {1440, 600, 2415, 255}, Look::Display},
    {"Label7", "Frame3", {4080, 600, 735, 255}, Look::Caption},
    {"Label5", "Frame3", {120, 960, 1455, 255}, Look::Caption},
    {"Label19", "Frame3", {1440, 960, 2415, 255}, Look::Display},
    {"SpinButton3", "Frame3", {3840, 960, 180, 255}, Look::Spin},
    {"Label16", "Frame3", {4080, 960, 375, 255}, Look::Unit},

    {"Frame5", clientName, {120, 3650, 5025, 615}, Look::CaptionedFrame},
    {"Label24", "Frame5", {1440, 240, 2415, 255}, Look::Display},
    {"SpinButton4", "Frame5", {3840, 240, 180, 255}, Look::Spin},
    {"Label25", "Frame5", {4050, 240, 855, 255}, Look::Unit},

    {"Frame4", clientName, {120, 4320, 5025, 855}, Look::CaptionedFrame},
    {"Label8", "Frame4", {240, 225, 1935, 255}, Look::Caption},
    {"Label20", "Frame4", {2040, 195, 2295, 255}, Look::Display},
    {"Label12", "Frame4", {4560, 225, 375, 255}, Look::Caption},
    {"Label10", "Frame4", {120, 525, 2775, 255}, Look::Caption},
    {"Label21", "Frame4", {2040, 525, 2295, 255}, Look::Display},
    {"SpinButton5", "Frame4", {4350, 520, 180, 255}, Look::Spin},
    {"Label13", "Frame4", {4560, 525, 375, 255}, Look::Caption},

    {"Frame2", clientName, {120, 5040, 5025, 585}, Look::Frame},
    {"Label6", "Frame2", {960, 240, 1695, 255}, Look::Caption},
    {"SpinButton1", "Frame2", {2640, 195, 195, 345}, Look::Spin},
    {"Text6", "Frame2", {2850, 200, 615, 330}, Look::Factor},
    {"Label9", "Frame2", {3510, 210, 135, 255}, Look::TimesSign},

    {"CommandButton1", clientName, {240, 5760, 2655, 375}, Look::Button},
    {"CommandButton3", clientName, {3120, 5760, 855, 375}, Look::Button},
    {"CommandButton2", clientName, {4200, 5760, 735, 375}, Look::Button},
};

// The placement of the control named. Worked out while compiling: a name
// the table lacks is no constant expression, and does not compile.
consteval Placement placement(std::string_view name)
{
    for (const Placement& p : formLayout) {
        if (p.name == name)
            return p;
    }
    throw "the window's layout has no control of this name";
}

}  // namespace tessivarne

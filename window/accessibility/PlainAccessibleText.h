#pragma once

#include "window/accessibility/AccessibleTextBoundaries.h"

namespace tessivarne {

// The text of one of our controls as tools read it: accessibleText() all
// of it, any piece of it, its length, and no attributes of its own: one run
// from its start to its end, so that a screen reader that speaks the runs
// speaks all of it. Qt 6.4's own line edit answers each offset with an
// empty run (start and end both at the offset), and a screen reader that
// goes from run to run then drops characters ("20" for 200); no Qt 6.x
// source we read mends it, so this holds for every version.
class PlainAccessibleText : public AccessibleTextBoundaries {
public:
    // The text told, all of it.
    virtual QString accessibleText() const = 0;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

}  // namespace tessivarne

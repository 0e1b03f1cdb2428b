#pragma once

#include <QString>

#include <string_view>

namespace tessivarne {

// A text of the store or of the number conversions, which are UTF-8, as a
// widget shows it.
inline QString qtext(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tessivarne

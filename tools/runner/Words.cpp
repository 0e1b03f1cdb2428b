#include "tools/runner/Words.h"

#include <QCoreApplication>

#include <vector>

namespace tessivarne {

std::string runnerWords(const char* sentence, std::initializer_list<std::string> arguments)
{
    const std::string text = QCoreApplication::translate("Runner", sentence).toStdString();
    const std::vector<std::string> values(arguments);
    // One pass, so that a value with "%2" in it stays as it is.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t n = marker ? std::size_t(text[i + 1] - '1') : values.size();
        if (n < values.size()) {
            out += values[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace tessivarne

#pragma once

#include <initializer_list>
#include <string>

namespace tessivarne {

// A sentence of the runner (marked for lupdate with
// QT_TRANSLATE_NOOP("Runner", ...)) in the user's language, as UTF-8, with
// %1, %2... replaced by `arguments` byte for byte: a value typed on the
// command line reaches the message as it was typed, whatever its bytes.
std::string runnerWords(const char* sentence, std::initializer_list<std::string> arguments = {});

}  // namespace tessivarne

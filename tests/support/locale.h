#pragma once
// Brazilian Portuguese, as the module's users have it: decimal comma,
// grouping dot. Every test program starts with it.

#include <QLocale>

#include <clocale>
#include <string>

namespace korva::test {

inline void useBrazilianLocale() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

// The C library's numbers in `name` (printf, strtod) while it lives, as Qt
// sets them from LANG on a Brazilian workstation; the previous setting
// afterwards. ok() is false when the locale is not installed (scripts/setup
// generates pt_BR.UTF-8).
class CLibraryNumbers {
public:
    explicit CLibraryNumbers(const char* name) : previous_(std::setlocale(LC_NUMERIC, nullptr))
    {
        ok_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~CLibraryNumbers() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    CLibraryNumbers(const CLibraryNumbers&) = delete;
    CLibraryNumbers& operator=(const CLibraryNumbers&) = delete;
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

} // namespace korva::test

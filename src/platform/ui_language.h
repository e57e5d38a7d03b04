#pragma once
// The language the interface speaks: English, the source of every text, or one of the two it
// is translated into. It follows the desktop's locale unless the reader chose one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/role.h"

namespace lumenta {

enum class UiLanguage : std::uint8_t { English, Yiddish, Hebrew };

// "en", "yi" or "he".
std::string_view LanguageCode(UiLanguage language);
// The language a code names ("yi", "he", "en"); nothing for any other.
std::optional<UiLanguage> LanguageFromCode(std::string_view code);
// The language of one locale name ("yi_US.UTF-8", "he", "iw_IL", "en_GB@euro"); nothing for
// a language the interface does not speak.
std::optional<UiLanguage> LanguageOfLocale(std::string_view locale);
bool IsRightToLeft(UiLanguage language);

// The desktop's language: the first non-empty of LANGUAGE (a colon list, read in order),
// LC_ALL, LC_MESSAGES and LANG, as `variable` answers them (nullptr for unset); English when
// it names no language the interface speaks.
UiLanguage DesktopLanguage(const std::function<const char*(const char*)>& variable);
// The same, from this process's environment.
UiLanguage DesktopLanguage();

class InterfaceLanguage {
public:
    virtual ~InterfaceLanguage() = default;
    // From now on texts are shown in `language` and the chrome is laid out in its direction.
    virtual void UseLanguage(UiLanguage language) = 0;
    virtual UiLanguage Language() const = 0;
};

inline void UseInterfaceLanguage(UiLanguage language) {
    TellRole<InterfaceLanguage>([&](InterfaceLanguage& role) { role.UseLanguage(language); });
}
// English while none is installed.
inline UiLanguage CurrentInterfaceLanguage() {
    return AskRole<InterfaceLanguage>([](InterfaceLanguage& role) { return role.Language(); }, UiLanguage::English);
}

// A line of interface text, in reading order, put into the left-to-right order in which our own
// drawing places its characters: as a right-to-left line when the interface reads right to left
// (Latin words and numbers keep their own order, a point comes before its letter, brackets turn),
// unchanged otherwise.
std::u16string ShownInDisplayOrder(std::u16string_view text);
std::u16string RightToLeftDisplayOrder(std::u16string_view text);

}  // namespace lumenta

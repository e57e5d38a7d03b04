#pragma once
// Texts in the interface's language from the translations built into the program, and the
// chrome laid out in that language's direction.

#include <memory>

#include "platform/ui_language.h"
#include "platform/ui_text.h"

class QTranslator;

namespace lumenta {

class QtTranslator final : public Translator, public InterfaceLanguage {
public:
    QtTranslator();
    ~QtTranslator() override;
    QtTranslator(const QtTranslator&) = delete;
    QtTranslator& operator=(const QtTranslator&) = delete;

    std::string Translate(std::string_view context, std::string_view source) override;
    void UseLanguage(UiLanguage language) override;
    UiLanguage Language() const override { return language_; }

private:
    UiLanguage language_ = UiLanguage::English;
    std::unique_ptr<QTranslator> installed_;
};

}  // namespace lumenta

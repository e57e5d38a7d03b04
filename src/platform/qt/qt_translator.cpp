#include "platform/qt/qt_translator.h"

#include <string>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

#include "platform/qt/qt_translation_data.h"

namespace lumenta {
namespace {

// Qt names the standard buttons of dialogs and message boxes under this context itself; listed
// here so that the translation tools carry them with ours.
[[maybe_unused]] constexpr UiText kStandardButtons[] = {
    Ui("QPlatformTheme", "OK"),  Ui("QPlatformTheme", "Cancel"), Ui("QPlatformTheme", "&Yes"),
    Ui("QPlatformTheme", "&No"), Ui("QPlatformTheme", "Close"),
};

}  // namespace

QtTranslator::QtTranslator() = default;

QtTranslator::~QtTranslator() {
    if (installed_ && QCoreApplication::instance()) QCoreApplication::removeTranslator(installed_.get());
}

std::string QtTranslator::Translate(std::string_view context, std::string_view source) {
    if (!installed_) return std::string(source);
    // translate() wants terminated strings.
    const std::string contextText(context);
    const std::string sourceText(source);
    // Asked directly, so that texts are translated before the application is there (--help).
    const QString text = installed_->translate(contextText.c_str(), sourceText.c_str());
    return text.isEmpty() ? sourceText : text.toStdString();
}

void QtTranslator::UseLanguage(UiLanguage language) {
    if (installed_) {
        if (QCoreApplication::instance()) QCoreApplication::removeTranslator(installed_.get());
        installed_.reset();
    }
    if (language != UiLanguage::English) {
        for (const TranslationData& data : BuiltInTranslations()) {
            if (data.code != LanguageCode(language)) continue;
            auto translator = std::make_unique<QTranslator>();
            // The bytes stay for the whole run, as load() wants.
            if (translator->load(data.bytes.data(), static_cast<int>(data.bytes.size())))
                installed_ = std::move(translator);
        }
    }
    language_ = installed_ ? language : UiLanguage::English;
    // Qt's own texts (the standard buttons) once there is an application to ask for them.
    if (installed_ && QCoreApplication::instance()) QCoreApplication::installTranslator(installed_.get());
    QGuiApplication::setLayoutDirection(installed_ && IsRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace lumenta

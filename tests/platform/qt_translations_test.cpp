// The translation files: every entry finished, keeping the keys and the places of its source.

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumenta {
namespace {

// finished starts true and is cleared when the translation element has a type attribute.
struct Entry {
    QString context, source, translation;
    bool finished = true;
};

// Walks the start elements of a .ts file in order. A name sets the current context, a message
// opens an entry under it, and source and translation fill the latest entry. The empty checks
// ignore such elements before the first message.
std::vector<Entry> ReadEntries(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"message") entries.push_back({context, {}, {}, true});
        if (xml.name() == u"source" && !entries.empty()) entries.back().source = xml.readElementText();
        if (xml.name() == u"translation" && !entries.empty()) {
            // Any type attribute, whatever its value, marks the entry unfinished.
            entries.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entries.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// Sorted so the placeholders may move in a translation, but each of %1 to %9 must appear as often
// as in the source.
QStringList Places(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    QStringList found;
    for (auto it = place.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

// Everything from the first tab on, tab included, is taken as the shortcut; for example
// "Open\tCtrl+O" gives "\tCtrl+O". The result is empty when there is no tab.
QString KeysOf(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? QString() : text.mid(tab);
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, HasEveryEntryFinishedWithItsKeysAndPlaces) {
    const std::vector<Entry> entries =
        ReadEntries(QStringLiteral(LUMENTA_TRANSLATIONS_DIR "/lumenta_%1.ts").arg(QLatin1String(GetParam())));
    // More than 100 entries guards against reading an empty or wrong file.
    EXPECT_GT(entries.size(), 100u);
    for (const Entry& entry : entries) {
        const std::string name = (entry.context + " / " + entry.source).toStdString();
        EXPECT_TRUE(entry.finished) << name;
        EXPECT_FALSE(entry.translation.trimmed().isEmpty()) << name;
        EXPECT_NE(entry.translation, entry.source) << name;
        EXPECT_EQ(KeysOf(entry.translation), KeysOf(entry.source)) << name << ": the shortcut stays the same keys";
        EXPECT_EQ(Places(entry.translation), Places(entry.source)) << name;
        // At most one access-key ampersand. Except in the CommandLine context, a source that has
        // one needs one in the translation.
        EXPECT_LE(entry.translation.count(u'&'), 1) << name;
        if (entry.source.contains(u'&') && entry.context != u"CommandLine")
            EXPECT_TRUE(entry.translation.contains(u'&')) << name << ": an item keeps an access key";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values("yi", "he"));

}  // namespace
}  // namespace lumenta

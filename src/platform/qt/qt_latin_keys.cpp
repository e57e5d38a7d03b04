/*
 * Maps a key press to the Latin letter or digit on its physical key, so shortcuts defined on Latin
 * keys still fire under another layout. LatinKeyOf finds that key, and LatinCombinationOf pairs it
 * with the pressed modifiers. MatchesOnLatinKey and TriggerShortcutOnLatinKey let Qt's own
 * matching decide first, and use the Latin reading only when it differs from the event's key.
 */
#include "platform/qt/qt_latin_keys.h"

#include <QAction>
#include <QWidget>

#include <array>
#include <utility>

namespace lumenta {
namespace {

// X and Wayland key codes (the evdev code + 8) of the letter and digit keys.
constexpr std::array<std::pair<quint32, int>, 36> kPhysicalKeys = {{
    {10, Qt::Key_1}, {11, Qt::Key_2}, {12, Qt::Key_3}, {13, Qt::Key_4}, {14, Qt::Key_5}, {15, Qt::Key_6},
    {16, Qt::Key_7}, {17, Qt::Key_8}, {18, Qt::Key_9}, {19, Qt::Key_0}, {24, Qt::Key_Q}, {25, Qt::Key_W},
    {26, Qt::Key_E}, {27, Qt::Key_R}, {28, Qt::Key_T}, {29, Qt::Key_Y}, {30, Qt::Key_U}, {31, Qt::Key_I},
    {32, Qt::Key_O}, {33, Qt::Key_P}, {38, Qt::Key_A}, {39, Qt::Key_S}, {40, Qt::Key_D}, {41, Qt::Key_F},
    {42, Qt::Key_G}, {43, Qt::Key_H}, {44, Qt::Key_J}, {45, Qt::Key_K}, {46, Qt::Key_L}, {52, Qt::Key_Z},
    {53, Qt::Key_X}, {54, Qt::Key_C}, {55, Qt::Key_V}, {56, Qt::Key_B}, {57, Qt::Key_N}, {58, Qt::Key_M},
}};

// The standard Hebrew layout: the letter on each Latin key.
constexpr std::array<std::pair<char16_t, int>, 27> kHebrewKeys = {{
    {u'ק', Qt::Key_E},         {u'ר', Qt::Key_R},      {u'א', Qt::Key_T}, {u'ט', Qt::Key_Y}, {u'ו', Qt::Key_U},
    {u'ן', Qt::Key_I},         {u'ם', Qt::Key_O},      {u'פ', Qt::Key_P}, {u'ש', Qt::Key_A}, {u'ד', Qt::Key_S},
    {u'ג', Qt::Key_D},         {u'כ', Qt::Key_F},      {u'ע', Qt::Key_G}, {u'י', Qt::Key_H}, {u'ח', Qt::Key_J},
    {u'ל', Qt::Key_K},         {u'ך', Qt::Key_L},      {u'ז', Qt::Key_Z}, {u'ס', Qt::Key_X}, {u'ב', Qt::Key_C},
    {u'ה', Qt::Key_V},         {u'נ', Qt::Key_B},      {u'מ', Qt::Key_N}, {u'צ', Qt::Key_M}, {u'ת', Qt::Key_Comma},
    {u'ף', Qt::Key_Semicolon}, {u'ץ', Qt::Key_Period},
}};

// Two closed ranges of Qt key codes: Key_A..Key_Z and Key_0..Key_9.
bool IsLatin(int key) { return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9); }

}  // namespace

int LatinKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    // Tried in order: a key that is already Latin, then the native scan code, then the Hebrew
    // letter.
    if (IsLatin(key)) return key;
    // The scan code decides wherever the table knows it: a scan code of 41 yields Qt::Key_F
    // whatever letter the layout reports. Codes missing from the table fall through to the Hebrew
    // lookup.
    for (const auto& [code, latin] : kPhysicalKeys)
        if (code == event.nativeScanCode()) return latin;
    // The key code is compared with the letter's UTF-16 value. When nothing matches, the key comes
    // back unchanged.
    for (const auto& [letter, latin] : kHebrewKeys)
        if (static_cast<int>(letter) == key) return latin;
    return key;
}

QKeyCombination LatinCombinationOf(const QKeyEvent& event) {
    // Keypad and group-switch flags are dropped, so a press read on its Latin key equals a
    // shortcut written without them. Ctrl on the kaf key with the group switch on becomes plain
    // Ctrl+F.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return QKeyCombination(modifiers, static_cast<Qt::Key>(LatinKeyOf(event)));
}

bool MatchesOnLatinKey(const QKeyEvent& event, QKeySequence::StandardKey key) {
    if (event.matches(key)) return true;
    const QKeyCombination latin = LatinCombinationOf(event);
    // When the Latin reading is the event's own key, Qt's match above has already given the
    // answer.
    if (latin.key() == event.key()) return false;
    // Only single-chord bindings can equal one key press, so multi-chord standard bindings never
    // match here.
    for (const QKeySequence& binding : QKeySequence::keyBindings(key))
        if (binding.count() == 1 && binding[0] == latin) return true;
    return false;
}

bool TriggerShortcutOnLatinKey(QWidget& frame, const QKeyEvent& event) {
    // Only presses with Ctrl or Alt count, so typing a Hebrew letter stays text.
    if (!(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    const QKeyCombination latin = LatinCombinationOf(event);
    // An unchanged key has already been through Qt's own shortcut handling.
    if (latin.key() == event.key()) return false;
    const QKeySequence wanted(latin);
    // Only each action's primary shortcut is compared. The first enabled action whose shortcut
    // equals the combination fires; disabled ones are passed over.
    for (QAction* action : frame.actions()) {
        if (action->isEnabled() && action->shortcut() == wanted) {
            action->trigger();
            return true;
        }
    }
    return false;
}

}  // namespace lumenta

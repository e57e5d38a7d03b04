#pragma once
// Shortcuts under a non-Latin keyboard layout. With a Hebrew layout the F key arrives as the
// letter kaf; a shortcut such as Ctrl+F is meant for the key, whatever letter it carries.

#include <QKeyEvent>
#include <QKeySequence>

class QWidget;

namespace lumenta {

// The Latin key (Qt::Key_A..Key_Z, Key_0..Key_9) on the key that was pressed: from the physical
// key where the platform says which, else from the letter the Hebrew layout puts on that key.
// The event's own key when it is Latin already or nothing is known.
int LatinKeyOf(const QKeyEvent& event);

// The keys pressed as a combination, with the Latin key in place of the letter.
QKeyCombination LatinCombinationOf(const QKeyEvent& event);

// Whether the event, read as its Latin key, is the standard key `key` (Copy, Paste, ...).
bool MatchesOnLatinKey(const QKeyEvent& event, QKeySequence::StandardKey key);

// Triggers the action of `frame` whose shortcut is the event read on its Latin key; false when
// none is, or when the event's key is Latin already (Qt has matched it then).
bool TriggerShortcutOnLatinKey(QWidget& frame, const QKeyEvent& event);

}  // namespace lumenta

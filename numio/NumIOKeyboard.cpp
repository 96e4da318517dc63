// Keyboard editing of TNumIO2. Every edit is checked against the grammar afterwards and
// undone when the grammar refuses it, so the text is always a number in the making.

#include "numio/QtInput.h"
#include "numio/VirtualKeys.h"
#include "numio/ZYL_NumIO.h"
#include "platform/EventGuard.h"
#include "platform/gui/CodePage.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

// Turns key events into edits of the number's text, caret and selection. Each press runs through
// KeyDown, which sends the key to CtrlKey or PlainKey; these report whether they altered the text,
// and KeyDown then checks the result, puts the selection in order and repaints. The modifier flags
// are shared state: press and release events maintain them, and they decide which helper runs and
// which character is typed. Positions have to be clamped before an edit, because the helpers index
// the text with them directly.
void TNumIO2::keyPressEvent(QKeyEvent* E)
{
    GuardedCall([&] {
        FShiftDown = E->modifiers().testFlag(Qt::ShiftModifier);
        FCtrlDown = E->modifiers().testFlag(Qt::ControlModifier);
        const TVirtualKey Key = VirtualKeyOf(*E);
        if (OnKeyDown)
            OnKeyDown(this, Key.Code, ShiftStateOf(E->modifiers()));
        // Merged only after OnKeyDown, which gets the real modifiers. The implied Shift does not
        // stick, since the next press sets the flag afresh.
        FShiftDown = FShiftDown || Key.ImpliesShift;
        KeyDown(Key.Code);
        // Raised after KeyDown, so the handler finds the edit already made, and also for keys that
        // were refused or met a read-only control.
        if (OnKeyPress && !E->text().isEmpty())
            OnKeyPress(this, ToCp1252(E->text()).front());
    });
}

void TNumIO2::keyReleaseEvent(QKeyEvent* E)
{
    GuardedCall([&] {
        const int Code = VirtualKeyOf(*E).Code;
        if (Code == vk::Shift)
            FShiftDown = false;
        else if (Code == vk::Control)
            FCtrlDown = false;
        if (OnKeyUp)
            OnKeyUp(this, Code, ShiftStateOf(E->modifiers()));
    });
}

void TNumIO2::KeyDown(int Key)
{
    if (Key == vk::Shift) {
        FShiftDown = true;
        return;
    }
    if (Key == vk::Control) {
        FCtrlDown = true;
        return;
    }
    // Tab still moves on from a read-only control; otherwise it would keep the focus for good.
    if (FReadOnly && Key != vk::Tab && !(FCtrlDown && Key == 'C'))
        return;
    // The fixed-point rule below can leave FSelEnd one past the text, and std::string throws on a
    // start position beyond its end.
    ClampEditPositions();
    const std::string OldText = Text();
    const int OldCaret = FCaretPos;
    bool Changed = FCtrlDown ? CtrlKey(Key) : PlainKey(Key);

    const std::string& T = Text();
    // An empty text or a lone sign is no number yet but may become one, so it passes. Otherwise a
    // refused edit is undone whole, including a long paste.
    if (FCheckInput && !(T.empty() || T == "-" || T == "+") && !IsValidText(T)) {
        FNumber.SetEditedText(OldText);
        FCaretPos = OldCaret;
        RefusedKey();
        Changed = false;
    }
    // Among the decimal places the next digit overwrites the one after the caret, so the
    // number of places stays.
    if (InputFormat() == itFixPoint) {
        // With "12.34" and two places the limit is 5 - 2 - 1 = 2, so carets 3 to 5 select the next
        // character. Typing 7 at caret 3 replaces the 3 and gives "12.74".
        if (FCaretPos > static_cast<int>(Text().size()) - FixPointDecPlaces() - 1) {
            FSelStart = FCaretPos;
            FSelEnd = FCaretPos + 1;
        } else {
            FSelStart = FSelEnd;
        }
    }
    // Ctrl+C and Tab reach a read-only control too, which shows no caret.
    FCaretOn = !FReadOnly;
    if (Changed)
        DoChange();
    Paint();
}

bool TNumIO2::CtrlKey(int Key)
{
    QClipboard* Clipboard = QGuiApplication::clipboard();
    const bool HasSelection = FSelStart < FSelEnd;
    switch (Key) {
    case 'C':
        if (HasSelection)
            Clipboard->setText(
                FromCp1252(Text().substr(static_cast<std::size_t>(FSelStart),
                                         static_cast<std::size_t>(FSelEnd - FSelStart))));
        return false;
    case 'V': {
        const QMimeData* Data = Clipboard->mimeData();
        if (Data == nullptr || !Data->hasText())
            return false;
        InsertAtCaret(ToCp1252(Clipboard->text()));
        return true;
    }
    case 'X':
        if (!HasSelection)
            return false;
        // The copy must come first, as DeleteSelection erases these characters and collapses the
        // selection.
        Clipboard->setText(FromCp1252(Text().substr(
            static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelEnd - FSelStart))));
        DeleteSelection(true);
        return true;
    default:
        RefusedKey();
        return false;
    }
}

// Returns true only when the text was edited; caret moves and Tab return false, so KeyDown raises
// no change for them.
bool TNumIO2::PlainKey(int Key)
{
    const int Len = static_cast<int>(Text().size());
    const bool HasSelection = FSelStart < FSelEnd;
    switch (Key) {
    case vk::Back:
        if (HasSelection)
            return DeleteSelection(true);
        if (FCaretPos == 0)
            return false;
        FNumber.SetEditedText(
            std::string(Text()).erase(static_cast<std::size_t>(FCaretPos - 1), 1));
        --FCaretPos;
        return true;
    case vk::Tab:
        if (FShiftDown)
            focusPreviousChild();
        else
            focusNextChild();
        return false;
    case vk::End:
        FCaretPos = Len;
        return false;
    case vk::Home:
        FCaretPos = 0;
        return false;
    case vk::Left:
    case vk::Up:
        FCaretPos = std::max(FCaretPos - 1, 0);
        return false;
    case vk::Right:
    case vk::Down:
        FCaretPos = std::min(FCaretPos + 1, Len);
        return false;
    case vk::Delete:
        if (HasSelection)
            return DeleteSelection(true);
        if (FCaretPos >= Len)
            return false;
        FNumber.SetEditedText(std::string(Text()).erase(static_cast<std::size_t>(FCaretPos), 1));
        return true;
    default:
        break;
    }
    const char Ch = CharOfVirtualKey(Key, FShiftDown);
    // Tested before the selection is deleted, so a key without a character costs no text.
    if (Ch == '\0') {
        RefusedKey();
        return false;
    }
    // Passing false leaves a fully selected box empty for the moment; with true the new character
    // would land in front of the formatted zero.
    if (HasSelection)
        DeleteSelection(false);
    InsertAtCaret(std::string_view(&Ch, 1));
    return true;
}

// Needs FSelStart < FSelEnd, which the callers test.
bool TNumIO2::DeleteSelection(bool EmptyRule)
{
    const auto Start = static_cast<std::size_t>(FSelStart);
    FNumber.SetEditedText(
        std::string(Text()).erase(Start, static_cast<std::size_t>(FSelEnd - FSelStart)));
    // An emptied box shows the formatted zero rather than nothing.
    if (EmptyRule && Text().empty())
        FNumber.SetValue(0);
    FCaretPos = FSelEnd = FSelStart;
    return true;
}

// The caret advances by bytes, which equals characters in Windows-1252.
void TNumIO2::InsertAtCaret(std::string_view S)
{
    FNumber.SetEditedText(std::string(Text()).insert(static_cast<std::size_t>(FCaretPos), S));
    FCaretPos += static_cast<int>(S.size());
}

void TNumIO2::RefusedKey()
{
    if (FBeep)
        QApplication::beep();
}

// Clamping both ends to the same range keeps their order, so a valid selection never becomes
// reversed.
void TNumIO2::ClampEditPositions()
{
    const int Len = static_cast<int>(Text().size());
    FCaretPos = std::clamp(FCaretPos, 0, Len);
    FSelStart = std::clamp(FSelStart, 0, Len);
    FSelEnd = std::clamp(FSelEnd, 0, Len);
}

// Response tables: a class's own table answers first, then its base's, and only what no table
// answers reaches the window's default processing.
#include "framework/window.h"

#include <gtest/gtest.h>

namespace {

// Private messages that no table in the default processing answers, so DefWindowProc returns 0 for
// them.
constexpr UINT AskBoth = WM_APP + 1;
constexpr UINT AskBase = WM_APP + 2;
constexpr UINT AskNobody = WM_APP + 3;
constexpr UINT SharedCommand = 40001;

class BaseWindow : public TWindow {
public:
    BaseWindow() : TWindow(nullptr, "title") { Attr.Style = WS_POPUP; }
    int Commands = 0;

protected:
    // Built once for the class; whatever the table does not answer goes to TWindow::Respond.
    bool Respond(TMessage& m) override {
        using Table = TResponseTable<BaseWindow>;
        static const Table table{Table::Message(AskBoth, &BaseWindow::AnswerBase),
                                 Table::Message(AskBase, &BaseWindow::AnswerBase),
                                 Table::Command(SharedCommand, &BaseWindow::CountCommand)};
        return table.Dispatch(*this, m) || TWindow::Respond(m);
    }
    void AnswerBase(TMessage& m) { m.Result = 1; }
    void CountCommand() { Commands += 1; }
};

class DerivedWindow : public BaseWindow {
protected:
    // Falls back to BaseWindow::Respond, so a message missing here still meets the base table
    // before TWindow.
    bool Respond(TMessage& m) override {
        using Table = TResponseTable<DerivedWindow>;
        static const Table table{Table::Message(AskBoth, &DerivedWindow::AnswerDerived),
                                 Table::Command(SharedCommand, &DerivedWindow::CountTwice)};
        return table.Dispatch(*this, m) || BaseWindow::Respond(m);
    }
    void AnswerDerived(TMessage& m) { m.Result = 2; }
    // Adds 2 where the base adds 1, so the count shows which table answered SharedCommand.
    void CountTwice() { Commands += 2; }
};

TEST(ResponseTable, OwnTableFirstThenBaseThenDefaultProcessing) {
    BaseWindow base;
    DerivedWindow derived;
    ASSERT_TRUE(base.Create());
    ASSERT_TRUE(derived.Create());

    EXPECT_EQ(1, base.SendMessage(AskBoth));
    EXPECT_EQ(2, derived.SendMessage(AskBoth)); // the derived table wins
    EXPECT_EQ(1, derived.SendMessage(AskBase)); // found in the base table
    // No table answers: DefWindowProc's answers come back.
    EXPECT_EQ(0, derived.SendMessage(AskNobody));
    // The window's text is the five characters of "title".
    EXPECT_EQ(5, derived.SendMessage(WM_GETTEXTLENGTH));
}

// The identifier is the low word of wParam; the high word carries the control's notification.
TEST(ResponseTable, CommandsMatchByIdentifierWhateverTheNotification) {
    // Counted is 2 for SharedCommand because the derived table answers it; other identifiers reach
    // no table.
    const struct {
        WORD Id;
        WORD Notification;
        int Counted;
    } cases[] = {
        {SharedCommand, BN_CLICKED, 2},    {SharedCommand, BN_DOUBLECLICKED, 2},
        {SharedCommand, EN_CHANGE, 2},     {SharedCommand + 1, BN_CLICKED, 0},
        {SharedCommand + 1, EN_CHANGE, 0},
    };
    DerivedWindow derived;
    ASSERT_TRUE(derived.Create());
    for (const auto& c : cases) {
        // Reset for each case, so a count of 0 shows that no table answered.
        derived.Commands = 0;
        derived.SendMessage(WM_COMMAND, MAKEWPARAM(c.Id, c.Notification));
        EXPECT_EQ(c.Counted, derived.Commands)
            << "command " << c.Id << ", notification " << c.Notification;
    }
}

TEST(Window, DestroyedWindowLeavesTheObjectUnbound) {
    BaseWindow window;
    ASSERT_TRUE(window.Create());
    // Kept before destroying, to check that the window itself is gone and not just the object's
    // handle.
    HWND handle = window.GetHandle();
    ::DestroyWindow(handle);
    EXPECT_EQ(nullptr, window.GetHandle());
    EXPECT_FALSE(::IsWindow(handle));
}

} // namespace

/*
 * Builds the Help slide from a fixed table of short rules and a panel with two ways to reach
 * support. SupportController gets the chat address, the mail address and both buttons, and a
 * button without an address can't be pressed.
 */
#include "scenes/lobby/account_slides.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/widgets/inputs.h"
#include "screens/profile/support_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;

// Topics makes one row of each entry, in this order, so adding a topic takes no more than a new
// line here. The first field is the name of an icon, not a text to show.
constexpr struct {
    const char *icon, *title, *text;
} kTopics[] = {
    {"cards", "The goal", "Move every card to the foundations, suit by suit, from ace to king."},
    {"hand", "Moving cards", "Build down in alternating colours. Drag a card, or tap it to send it on its way."},
    {"swords", "Matches", "Both players get the same deal and the same time. The higher score wins."},
    {"wallet", "Playing for money", "It takes an account, and a location where paid matches are allowed."},
};

Node Topics() {
    Node panel = Panel({}, 72);
    for (const auto& [icon, title, text] : kTopics) {
        // Each text has three lines at this width, which limits how long an entry of the table can
        // be.
        const Node words = Column({Label(title, kHeading), Label(text, kCaption.Lines(3))}, 8);
        panel.Child(Row({Emblem(icon, kGood, 200), words.Grow()}).Align(Alignment::Start));
    }
    return panel;
}

}  // namespace

void AddHelpSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("help", GUI::Tab::Help);
    auto& support = slide.Add<SupportController>();
    support.chatUrl = lobby.config.chat_url;
    support.supportMail = lobby.config.support_mail;

    const Node contact = Panel(
                             {
                                 MenuButton("support-chat", "chat", "Chat with support").As(support.chatButton),
                                 Divider(),
                                 MenuButton("support-mail", "mail", "Write us an e-mail").As(support.mailButton),
                             },
                             20)
                             .Padding(Insets::Symmetric(kPadding, 20));
    // This has to wait until the panel is built, since As sets the two buttons there. With an
    // empty address the button still takes up its place, but doesn't react.
    support.chatButton->SetInteractable(!support.chatUrl.empty());
    support.mailButton->SetInteractable(!support.supportMail.empty());
    slide.SetPage(
        "Help", Scrolling(Column({SectionLabel("HOW TO PLAY"), Topics(), SectionLabel("SUPPORT").Height(132), contact})
                              .Padding({.top = kGap, .bottom = kMargin})));
}

}  // namespace Solitaire::Scenes

#pragma once

#include <map>

#include "base/Format.h"
#include "engine/widgets/Text.h"
#include "replies/RequestLayer.h"

// A page of a tab container. It lets touches through to the tabs.
class EventPage : public RequestLayer {
public:
    bool init() override;
    // A page without requests of its own only has refusals to report.
    void socketEventHandler(RecvPackage* reply) override { accept(reply); }

protected:
    // Stands a heroine on the spot that the layout keeps for one.
    static void addHostess(eng::Widget& layout, int cardId);
    // For a reply that carries the new totals.
    static void setTotals(int premium, int coins);
};

// The pages of a tab container that are built on first use and then kept.
class KeptPages {
public:
    using Factory = std::function<eng::Ref<eng::Node>()>;

    // Puts the current page away and shows the tab's, which is added to `host` if it is new.
    void show(int tab, eng::Node& host, const Factory& makePage);

private:
    std::map<int, eng::Weak<eng::Node>> _pages;  // A page may close itself.
    eng::Weak<eng::Node> _current;
};

// "Diamonds*20"
std::string amountText(const std::string& name, int count);
// Fills the format that a layout gives as a label's text.
template <class... Args>
void fillFormat(eng::Text& label, const Args&... args) {
    label.setText(formatText(label.text(), args...));
}

#pragma once

#include <initializer_list>

#include "engine/ui/toggle.h"
#include "service/kestrune.h"

/// The toggles on which the rules of the next game are chosen. A table that offers no choice has none.
namespace Kestrune::Controller::RuleToggles {

/// Calls `choose(choice)` on the table whenever the toggle turns on.
template <class Table, class Choice>
void Subscribe(const Ref<Toggle>& toggle, Table* table, void (Table::*choose)(Choice), Choice choice) {
    if (!toggle) return;
    toggle->onValueChanged.Subscribe(Bind(table, [=](bool on) {
        if (on) (table->*choose)(choice);
    }));
}

inline void Unsubscribe(std::initializer_list<Ref<Toggle>> toggles, const Referable& table) {
    for (const auto& toggle : toggles) {
        if (toggle) toggle->onValueChanged.Unsubscribe(table);
    }
}

inline void Show(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->SetOnWithoutNotify(on);
}

}  // namespace Kestrune::Controller::RuleToggles

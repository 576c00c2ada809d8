#pragma once
// What a screen reader hears of a window's controls, worked out from the
// window's table alone, so that every screen names a control alike: its name
// (a caption without its padding, mnemonics or line breaks; a picture by its
// hint; the row's own name where it has one; the label beside a figure or
// over a group before it), and what it hears besides the name (the group a
// shop's item stands in, the hint, what the focus shows). Text is UTF-8.
#include <span>
#include <string>
#include <string_view>

#include "core/window_table.h"

// What the row's control showing that caption is called on its own: the
// row's accessibleName wherever it has one; a label's, button's or panel's
// caption without its mnemonics ("&&" is one "&") and with its whitespace
// run together into single spaces, none at the ends; a button or panel
// without a caption, and every other kind (a picture, gauge, frame mark,
// entry), by its hint.
std::string AccessibleName(const TWidgetSpec& row, std::string_view caption);

// The caption of the row that labels this one (its labelledBy), as spoken,
// from the table; empty without one.
std::string SpokenHeading(const TFormSpec& table, const TWidgetSpec& row);

// What a screen reader calls the row's control showing that caption: its own
// name, after the heading where the row is a figure beside its label
// ("Цена : 1000", nothing while the figure is empty, the heading alone for a
// text read by Tab, the chat); a group's panel or a
// gauge by its heading alone; a button keeps its own name (its heading goes
// with its description). The row's accessibleName wins over any heading.
// The heading is the labelling row's caption in the table, not what that
// label shows now.
std::string SpokenName(const TFormSpec& table, const TWidgetSpec& row, std::string_view caption);

// What a screen reader hears besides the name, each part after the one
// before with ". " between: a button's heading (the group it stands in), the
// hint unless the name is the hint already, then what the focus on the
// control shows (`shown`: the spoken names of the captions a hover changed,
// the price of a shop's item). Empty where there is nothing to add.
std::string SpokenDescription(const TFormSpec& table, const TWidgetSpec& row,
                              std::span<const std::string> shown = {});

// A label whose caption a figure or a gauge beside it already carries in its
// name ("Ваши деньги" of "Ваши деньги 12000"): a screen reader need not meet
// it on its own.
bool FoldedIntoItsFigure(const TFormSpec& table, const TWidgetSpec& row);

// Whether a screen reader is offered the row's control at all: not where the
// row only draws (a decoration) or is folded into its figure.
bool OfferedToScreenReaders(const TFormSpec& table, const TWidgetSpec& row);

// What a screen reader calls the window: its accessibleName where the table
// gives one (a caption never seen, as the splash's), else its caption.
std::string SpokenTitle(const TFormSpec& table);

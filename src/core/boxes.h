#pragma once
// The boxes the game opens, as every screen and the driver show them: which
// of them have an owner window, and the title each carries.
#include <string>

// The application's title: on the boxes without a title of their own and in
// the task bar.
inline constexpr const char* kApplicationTitle = "Компьютерная игра Кварнус";

enum class BoxKind { Message, Warning, Question, Error };

// The plain message and the error box stand over the window that opened
// them, which takes no input while they are open; the warning and the
// game-over question have no owner window and leave the windows behind them
// usable.
constexpr bool HasOwner(BoxKind kind) { return kind == BoxKind::Message || kind == BoxKind::Error; }

// The box's title: the plain message and the error box carry the
// application's, the warning and the question their own.
inline std::string BoxTitle(BoxKind kind, const std::string& title) {
  return kind == BoxKind::Message || kind == BoxKind::Error ? kApplicationTitle : title;
}

#pragma once
// Everything the game asks of the outside world. Implemented by the Qt layer
// for the real game and by the scripted platform of the headless driver.
// Every call that shows something modally really nests: it returns only when
// the player has closed it, and the clocks keep waking meanwhile.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class TWindow;

// The music player. Open fails by throwing TMediaError with the device's
// message; the other calls never throw.
class IMediaPlayer {
 public:
  virtual ~IMediaPlayer() = default;
  virtual void Open(const std::string& relativePath) = 0;
  virtual void Play() = 0;  // rewinds first when standing at the end
  virtual int64_t Length() = 0;
  virtual int64_t Position() = 0;
  // True while Open would only fail again with the error it gave last time
  // (a player that answers from memory until it tries the device again).
  virtual bool RemembersFailure() const { return false; }
};

struct TMediaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the saved game's bytes live: a file in the working folder on the
// desktop, the browser's storage on the page, memory or a folder of its own
// in the driver and the tests. One object rather than two calls on the
// platform, as the media player is: each platform keeps its store with the
// state it needs (a path, a page's fallback when the browser keeps nothing),
// and a test hands the game another one without a platform of its own.
class ISaveStore {
 public:
  virtual ~ISaveStore() = default;
  // The save's bytes as the store holds them at this moment; nullopt where
  // there is none that could be read as one: nothing saved, something that
  // is no plain file, longer than maxBytes, or unreadable. Never waits and
  // never reads more than maxBytes + 1 bytes.
  virtual std::optional<std::string> Read(size_t maxBytes) = 0;
  // Puts these bytes in the save's place whole, or leaves the save as it
  // was and returns false.
  virtual bool Write(std::string_view bytes) = 0;
};

class IPlatform {
 public:
  virtual ~IPlatform() = default;

  // The plain message box: the text, OK, the application's title.
  virtual void ShowMessage(const std::string& text) = 0;
  // A warning box with its own title and no owner window.
  virtual void ShowWarning(const std::string& text, const std::string& title) = 0;
  // The game-over question, Yes/No, no owner window. True for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  // The standard error box: stop icon, OK, the application's title.
  virtual void ShowError(const std::string& text) = 0;
  // Shows the window modally and returns once that showing has ended: the
  // window was hidden, or asked to close (TWindow::CloseAsked) and the loop
  // had the turn again. The game's guard hides it then. False when the window
  // was not shown at all; the handler that asked then decides what a refusal
  // means.
  virtual bool ShowModal(TWindow& window) = 0;

  virtual void Terminate() = 0;
  // The program has been asked to end: the loops unwind, nothing more runs.
  virtual bool Ended() const = 0;
  virtual void Minimise() = 0;
  virtual void StartWindowDrag() = 0;  // does nothing on a maximised window

  // Milliseconds, monotonic.
  virtual int64_t NowMs() = 0;
  // The clock list's wake period starts again from now (see TClockList).
  virtual void RestartWakeTimer(int64_t periodMs) = 0;

  virtual IMediaPlayer& Media() = 0;
  virtual ISaveStore& Saves() = 0;

  // Whether a box with this text is still on the screen. A box the player
  // has answered while a loop opened above it still runs (the bank opened
  // under the game-over question) is gone, though its call returns only once
  // that loop has: the same box may open again meanwhile. A platform that
  // cannot tell says it is.
  virtual bool BoxShown(const std::string& text) const {
    (void)text;
    return true;
  }

  // Tells a screen reader this text now, and nobody else: what the game
  // says only to a player who cannot see the screen (a save made). A
  // platform without one says nothing.
  virtual void Say(const std::string& text) { (void)text; }

  // The game did not open a box or modal window because too many loops are
  // nested already (see TModalGuard); why says so.
  virtual void ModalRefused(const std::string& why) { (void)why; }
};

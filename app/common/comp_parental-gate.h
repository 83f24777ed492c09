#pragma once
// The parental gate: a panel that asks a multiplication question before a
// grown-up's action (a rating popup, the store, mail, social or more-apps
// links) goes on. It holds against a child tapping at random: three right
// answers in a row dispatch "onComplete" (each but the last brings a new
// question); a wrong one shows its error mark and 600 ms later closes the
// gate with "onCancel" (so does a release on the panel beside every answer,
// a miss), and the gate then stays shut for a while: 30 s after
// the first wrong answer, each further one doubling it (60 s, 120 s, ... at
// most 10 minutes), back to 30 s once the gate is passed. A way out taken
// after a right answer (the dark layer, the close mark, the back key) shuts
// it the same way: random taps that answer at all cost ever longer waits, so
// that a child cannot try again and again, while a grown-up passes with
// three taps.
// The dark layer around the panel, the close mark and the back key dispatch
// "onCancel" too. Exactly one of the two events is ever dispatched: once a
// way out has started, every later release on the gate does nothing.
//
// Screens use ask(), which refuses to open while the gate is closed after a
// wrong answer, builds the gate, waits for the answer, takes the gate down
// and calls the owner back.

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Group.h"
#include "engine/core/Random.h"
#include "engine/render/Text.h"

namespace app {

class AppContext;
class Backbutton;

struct GateComplete : engine::Event {
  static constexpr const char* kName = "onComplete";
  GateComplete() : engine::Event(kName) {}
};
struct GateCancel : engine::Event {
  static constexpr const char* kName = "onCancel";
  GateCancel() : engine::Event(kName) {}
};

// What the gate keeps for the run (module memory): when it may open again,
// and how long the next wrong answer shuts it.
struct GateMemory {
  double closedUntil = 0;   // runtime ms; no wrong answer yet: open
  double nextClosedMs = 0;  // 0: the first shut, kClosedAfterWrongMs
};

struct GateQuestion {
  int a = 4, b = 4;
  std::array<int, 4> answers{};  // four distinct products, a * b among them
  int right() const { return a * b; }
};

class ParentalGate : public engine::Group {
 public:
  static constexpr const char* kName = "parental-gate";  // the gate group's name
  static constexpr double kLayerCancelMs = 100;
  static constexpr double kCloseCancelMs = 50;
  static constexpr double kErrorFadeMs = 200;
  static constexpr double kErrorWaitMs = 400;
  static constexpr int kRightAnswersNeeded = 3;         // in a row
  static constexpr double kClosedAfterWrongMs = 30000;  // the first shut; each next doubles
  static constexpr double kMostClosedMs = 600000;
  static constexpr float kPanelScale = 1.2f;
  static constexpr float kMargin = 12;  // kept free around the panel
  static constexpr const char* kLockPicture = "common/Images/parent-gate/parent_lock.png";
  static constexpr const char* kClosePicture = "common/Images/parent-gate/pl_close.png";
  static constexpr const char* kAnswerPicture = "common/Images/parent-gate/answer-button.png";
  static constexpr const char* kErrorPicture = "common/Images/parent-gate/button_error.png";

  // Draws a question: a from 4 to 9, b from a to 9, three other products
  // drawn the same way, all four in random order.
  static GateQuestion makeQuestion(engine::Random& random);

  // Builds the gate on top of `parent` and pushes its back-key handler.
  static std::shared_ptr<ParentalGate> construct(AppContext& ctx, engine::Group& parent);
  // Builds the gate, and when it is answered or dismissed takes it down and
  // calls onPassed or onCancelled. While shut after a wrong answer the gate
  // does not open: a console line says so, onCancelled runs at once and the
  // answer is null.
  static std::shared_ptr<ParentalGate> ask(AppContext& ctx, engine::Group& parent,
                                           std::function<void()> onPassed,
                                           std::function<void()> onCancelled = {});
  // The ms left before the gate opens again (0 when it is open).
  static double closedFor(AppContext& ctx);

  explicit ParentalGate(AppContext& ctx) : ctx_(ctx) {}

  // Removes the gate's pieces; the owner removes the gate group itself.
  void clear();

  const GateQuestion& question() const { return question_; }
  int rightAnswers() const { return rightInRow_; }
  bool isBlocked() const { return blocked_; }
  bool isClosing() const { return closing_; }

  // The pieces, for the owner's tests and pictures.
  engine::DisplayObject* layer() const { return layer_.get(); }
  engine::DisplayObject* closeMark() const { return close_.get(); }
  engine::Group* answerButton(int i) const { return buttons_[i].group.get(); }
  engine::DisplayObject* errorMark(int i) const { return buttons_[i].error.get(); }
  const engine::Text* questionText() const { return questionText_.get(); }

 private:
  struct AnswerButton {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::Text> label;
    engine::ObjectPtr error;
    engine::ListenerId touch = 0;
    int value = 0;
  };

  void build();
  void showQuestion();
  void onAnswer(int index);
  // A release on the panel beside every answer.
  void onMiss();
  // Shows the mark (none for a miss), then cancels; the gate shuts.
  void closeAsWrong(const engine::ObjectPtr& mark);
  void nextQuestion();
  // Shuts the gate for the next length after a wrong answer.
  void shut();
  // Starts a cancel after the given wait; false when a way out has already started.
  void cancelAfter(double ms);
  void removeBackHandler();
  void dispatchOnce(engine::Event& e);
  void stopAnswers();

  AppContext& ctx_;
  GateQuestion question_;
  int rightInRow_ = 0;
  bool blocked_ = false;
  bool closing_ = false;
  bool cleared_ = false;
  bool backHeld_ = false;  // our handler is on the back-key stack
  size_t backDepth_ = 0;   // the stack's size right after we pushed
  std::weak_ptr<Backbutton> backbutton_;
  engine::ObjectPtr layer_, lock_, close_;
  std::shared_ptr<engine::Group> panel_, answers_;
  std::shared_ptr<engine::Text> questionText_;
  std::array<AnswerButton, 4> buttons_;
  engine::ListenerId layerTouch_ = 0, closeTouch_ = 0, lockTouch_ = 0;
  double answeredAt_ = -1;  // the frame of the last release an answer button took
};

}  // namespace app

/*
 * Builds the schedule's screen and popup and ties three components together. The manager sits on
 * the root and gets the presses that open, close and cancel; the popup's TaskScheduleUI holds the
 * rows and starts the schedule; a ScheduledButton on each card adds or removes a task. The manager
 * and the UI point at each other.
 */
#include "content/screens/dormant/task_schedule.h"

#include "content/theme/theme.h"
#include "engine/scene/templates.h"
#include "game/dormant/schedule/task_schedule_manager.h"
#include "game/dormant/schedule/task_schedule_ui.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextSchedule = 60014900, kTextStart = 60001003, kTextCancel = 60001001;
constexpr int kTextHome = 60001008, kTextOffice = 60001037, kTextGym = 60001038;
constexpr int kButtonsInRow = 6;
// Cells of 136 at a pitch of 152 leave gaps of 16. The six centres run from -250 to 510, which
// keeps clear of the row's text on the left.
constexpr float kCell = 136, kPitch = 152, kFirstCell = -250;

// The buttons are named "NAME/0", "NAME/1" and so on.
TaskScheduleUI::Buttons AddRow(const Popup& popup, const char* name, int text, float y, bool holdsSchedule) {
  Node& row = AddGroup(popup.body, name, {0, y});
  AddText(row, {-470, 0, 260}, text, holdsSchedule ? kHeading.In(kLime) : kHeading);
  TaskScheduleUI::Buttons buttons;
  for (int i = 0; i < kButtonsInRow; ++i) {
    const Spot spot{kFirstCell + kPitch * static_cast<float>(i), 0, kCell, kCell};
    if (holdsSchedule) AddWell(row, spot);
    Button& card = Named(std::to_string(i), AddCardButton(row, spot, {}));
    ScheduledButton& button = card.GetNode().Add<ScheduledButton>();
    // A press on a task card registers it, while a press on a card in the schedule row takes it
    // out again.
    card.OnClick(holdsSchedule ? HANDLER(button, Button_UnRegist) : HANDLER(button, Button_Regist));
    // This reads the component from the popup's root, so TaskScheduleUI has to be added before the
    // first row is made.
    button.taskScheduleUI = popup.root.Get<TaskScheduleUI>();
    button.myButton = card;
    button.icon = AddImage(card, {0, 0, kCell - 28}, "");
    buttons.emplace_back(button);
  }
  return buttons;
}

void BuildTaskSchedule(Node& root) {
  TaskScheduleManager& manager = root.Add<TaskScheduleManager>();
  Node& screen = AddScreen(root, "ScheduleScreen");
  AddIconButton(screen, {-100, 330, 96}, "icon:calendar-clock", HANDLER(manager, Button_ShowSchedulePopup));
  manager.cancelButton =
      Hidden(AddButton(screen, {0, -420}, kTextCancel, HANDLER(manager, Button_CancelSchedule), kSecondary)).GetNode();

  const Popup popup = AddPopup(screen, "SchedulePopup", {1300, 980}, kTextSchedule);
  TaskScheduleUI& ui = popup.root.Add<TaskScheduleUI>();
  manager.taskUI = ui;
  ui.scheduleManager = manager;
  popup.OnClose(HANDLER(manager, Button_CloseSchedulePopup));
  // The task rows are 152 apart, like the cells; the schedule row lies 200 below the last of them,
  // which sets it off.
  ui.homeButtonList = AddRow(popup, "HomeTasks", kTextHome, 330, false);
  ui.officeButtonList = AddRow(popup, "OfficeTasks", kTextOffice, 178, false);
  ui.gymButtonList = AddRow(popup, "GymTasks", kTextGym, 26, false);
  ui.scheduleButtonList = AddRow(popup, "Slots", kTextSchedule, -174, true);
  AddButton(popup.body, {0, -344}, kTextStart, HANDLER(ui, Button_RunSchedule));
}

}  // namespace

void RegisterTaskSchedule() { RegisterTemplate(kTaskScheduleTemplate, BuildTaskSchedule); }

}  // namespace content

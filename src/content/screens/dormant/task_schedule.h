// The task schedule with its popup and the buttons that open and cancel it. It works when it is instantiated in the
// home scene, which nothing does.
#pragma once

namespace content {

inline constexpr char kTaskScheduleTemplate[] = "Prefabs/Home/TaskSchedule";

void RegisterTaskSchedule();

}  // namespace content

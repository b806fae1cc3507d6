/*
 * Calls the registration function of each part of the game, one after another. App::Launch runs
 * this for every new run, once the run exists and before its first scene loads, so a relaunch
 * registers everything again.
 */
#include "app/content_list.h"

#include "content/courses/course.h"
#include "content/effects/effects.h"
#include "content/houses/houses.h"
#include "content/models/rider_model.h"
#include "content/race/dormant/dormant_templates.h"
#include "content/race/rider_templates.h"
#include "content/screens/dormant/task_schedule.h"
#include "content/screens/frontend/frontend.h"
#include "content/screens/home/home_screen.h"
#include "content/screens/inventory/inventory_screen.h"
#include "content/screens/race/race_scene.h"
#include "content/screens/services.h"
#include "content/screens/trophies.h"
#include "content/screens/tutorial/tutorial.h"
#include "content/theme/theme.h"

namespace app {

void RegisterContent() {
  content::RegisterEffects();
  content::RegisterServiceScreens();
  content::theme::RegisterSamples();
  content::RegisterModels();
  content::RegisterHouses();
  content::RegisterRaceScene();
  content::RegisterRiderTemplates();
  content::RegisterDormantRaceTemplates();
  content::RegisterTaskSchedule();
  // Reads all course plans at once. A scene meant to replace a course's own must be registered
  // below this call.
  content::RegisterCourses();
  content::RegisterRaceTutorial();
  content::RegisterTrophies();
  content::RegisterFrontEnd();
  content::RegisterHome();
  content::RegisterInventory();
}

}  // namespace app

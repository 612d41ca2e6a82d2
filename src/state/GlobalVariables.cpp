// GlobalVariables: wakes once, keeps its object across scene loads and
// publishes the package id.
#include "state/GlobalVariables.h"

#include "platform/core/GameObject.h"

void GlobalVariables::Awake() {
  firstTimeMainScene = false;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  applicationID = "com.quillmoss.SparkleRooms";
}

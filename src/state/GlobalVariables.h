// GlobalVariables: the global holder on an object that survives every scene
// load; it carries the application's store package id. Depends on the engine
// core (Behaviour, GameObject). The fields are class-wide, so any code reads
// them without finding the object.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class GlobalVariables : public engine::Behaviour {
 public:
  static inline std::string applicationID;      // the store package id, set when the object wakes
  static inline bool firstTimeMainScene = true;  // cleared when the object wakes

  void Awake() override;
};

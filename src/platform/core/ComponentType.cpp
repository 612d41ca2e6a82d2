/*
 * Hands out class numbers, incrementing first so that kUnstampedType is not given out.
 */
#include "platform/core/ComponentType.h"

namespace engine::component_type_detail {

ComponentTypeId NextId() {
  static ComponentTypeId last = kUnstampedType;
  return ++last;
}

}  // namespace engine::component_type_detail

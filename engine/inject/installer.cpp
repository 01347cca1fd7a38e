/*
 * Defines ObjectContext's constructor and destructor where Container is complete, as its
 * unique_ptr needs.
 */
#include "engine/inject/installer.h"

#include "engine/inject/container.h"

namespace Engine {

ObjectContext::ObjectContext() = default;
ObjectContext::~ObjectContext() = default;

}  // namespace Engine

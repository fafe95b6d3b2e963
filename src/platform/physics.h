#pragma once

// The 2D physics of the engine: world, bodies, colliders, materials, joints.
#include "platform/physics_body.h"
#include "platform/physics_collider.h"
#include "platform/physics_joint.h"
#include "platform/physics_material.h"
#include "platform/physics_world.h"

#pragma once

// The 2D physics of the engine: world, bodies, colliders, materials, joints.
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_collider.h"
#include "platform/physics/physics_joint.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/physics_world.h"

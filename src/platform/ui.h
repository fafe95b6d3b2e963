#pragma once

// Everything of the interface layer: canvas, rectangles, texts, images, buttons, input fields,
// scroll bars and views, the interface system and the builder shorthands.
#include "platform/ui_builder.h"
#include "platform/ui_button.h"
#include "platform/ui_graphics.h"
#include "platform/ui_input_field.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "platform/ui_scrollbar.h"
#include "platform/ui_selectable.h"
#include "platform/ui_system.h"

#pragma once

// Everything of the interface layer: canvas, rectangles, texts, images, buttons, input fields,
// scroll bars and views, the interface system and the builder shorthands.
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphics.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_scrollbar.h"
#include "platform/ui/ui_selectable.h"
#include "platform/ui/ui_system.h"

/*
 * Draws a bitmap at the pointer in place of the system's own. initialize() puts an empty bitmap
 * into a hidden container and fetches the configured graphics; setCursor() then switches bitmap,
 * offset and the visibility of both pointers together. The state is file-level, so the program has
 * one cursor at a time.
 */
#include "framework/ui/CursorManager.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/resources/ResourceManager.h"
#include "platform/Application.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

#include <map>

namespace framework::inline ui {

namespace {

Ref<Container> cursorContainer;
Ref<Bitmap> cursorGraphic;
Point currentCursorOffset;
std::string currentCursorID;
std::map<std::string, GraphicData, std::less<>> cursors;

void placeAtPointer()
{
    // With the pointer at (100, 50) and an offset of (-4, -2), the bitmap is placed at (96, 48).
    cursorGraphic->setPosition(cursorContainer->pointerPosition() + currentCursorOffset);
}

void onPointerMove()
{
    Application::current().redrawAfterEvent();
    placeAtPointer();
}

} // namespace

void CursorManager::initialize(Ref<Container> container)
{
    cursorContainer = std::move(container);
    // The bitmap lies right under the pointer, so it must not catch the events meant for the
    // objects beneath it.
    cursorContainer->setPointerEnabled(false);
    cursorContainer->setPointerChildren(false);
    cursorContainer->setVisible(false);
    cursorGraphic = make<Bitmap>(nullptr, PixelSnapping::AUTO, true);
    cursorContainer->addChild(cursorGraphic);

    cursors.clear();
    for (const auto& [id, graphicID] : ConfigurationManager::getValue({"cursor", "cursors"}).fields())
        cursors[id] = ResourceManager::getGraphicData(graphicID.asText());
}

void CursorManager::setCursor(std::string_view id)
{
    // Comes before the stage check: repeating the current identifier, or passing an empty one at
    // the start, does nothing.
    if (id == currentCursorID)
        return;
    Stage* stage = cursorContainer ? cursorContainer->stage() : nullptr;
    if (!stage)
        throw Error("The cursor container is not on the stage");

    currentCursorID = id;
    const auto cursor = cursors.find(id);
    const bool custom = cursor != cursors.end();
    if (custom) {
        cursorGraphic->setBitmapData(cursor->second.bitmapData);
        currentCursorOffset = cursor->second.offset;
        // Without this the bitmap would stay at its old place until the pointer next moves.
        placeAtPointer();
        stage->addEventListener(PointerEvent::MOVE, &onPointerMove);
    } else {
        cursorGraphic->setBitmapData(nullptr);
        stage->removeEventListener(PointerEvent::MOVE, &onPointerMove);
    }
    cursorContainer->setVisible(custom);
    Application::current().setSystemPointerVisible(!custom);
}

} // namespace framework::inline ui

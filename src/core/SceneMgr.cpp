/*
 * Wraps a layer in a new scene and has the director push it or swap it in.
 */
#include "core/SceneMgr.h"

#include "engine/app/Director.h"

void SceneMgr::run(eng::Node* layer) { push(layer); }

void SceneMgr::push(eng::Node* layer) { eng::director().pushScene(eng::Scene::create(layer)); }

void SceneMgr::replace(eng::Node* layer) {
    if (layer) eng::director().replaceScene(eng::Scene::create(layer));
}

/*
 * Ticks the socket manager from one scheduler timer, which a static pointer owns. Starting
 * replaces that timer, stopping drops it, and pausing or resuming without one does nothing.
 */
#include "net/GlobalSchedule.h"

#include "engine/app/Director.h"
#include "net/SocketMgr.h"

std::unique_ptr<GlobalSchedule> GlobalSchedule::m_pSchedule;

GlobalSchedule::GlobalSchedule(float interval, float delay)
    : _timer(eng::director().scheduler().every(interval, globalUpdate, delay)) {}

void GlobalSchedule::start(float interval, float delay) {
    m_pSchedule = std::make_unique<GlobalSchedule>(interval, delay);
}

void GlobalSchedule::stop() { m_pSchedule.reset(); }

void GlobalSchedule::pause() {
    if (m_pSchedule) m_pSchedule->_timer->setPaused(true);
}

void GlobalSchedule::resume() {
    if (m_pSchedule) m_pSchedule->_timer->setPaused(false);
}

void GlobalSchedule::globalUpdate(float dt) { SocketMgr::getInstance()->Update(dt); }

#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"

// A record that the local store can keep, as one text without "?".
class Serializable {
public:
    virtual std::string serialize() const = 0;
    // The record's key in the store.
    virtual std::string serialVersionUID() const = 0;
    virtual void deserialization(const std::string& text) = 0;

protected:
    ~Serializable() = default;
};

// The local record store: every record's text under its key, all kept in two settings.
class StoreMgr : public Singleton<StoreMgr> {
public:
    void loadDatabase();
    // Fills the record from its stored text; false when there is none.
    bool select(Serializable& record) const;
    // Changes reach the settings with the next flush().
    void save(const Serializable& record) { _texts[record.serialVersionUID()] = record.serialize(); }
    bool remove(const Serializable& record) { return _texts.erase(record.serialVersionUID()) > 0; }
    void flush() const;

private:
    std::map<std::string, std::string> _texts;
};

#pragma once

#include "platform/object/Value.h"

#include <functional>

namespace platform {

/// A named object of the local store: one JSON file whose top-level fields are its properties. Get it from
/// Application::openStoredObject(). A change is on disk by the end of its frame.
///
/// Trouble with the disk is never thrown. It gets a line on standard error, the old file stays whole, and the next
/// change tries again.
class StoredObject : public virtual Object {
public:
    /// Answers nothing while there is no folder to be had, as on a full disk. Each write then asks again.
    using FindFolder = std::function<std::string()>;

    /// Reads the file, if there is one. One that makes no sense is set aside, and the object starts empty.
    StoredObject(FindFolder findFolder, std::string name);

    const std::string& name() const { return _name; }
    bool hasData() const { return !_properties.empty(); }

    /// True for a property that holds null, too.
    bool has(std::string_view property) const { return _properties.has(property); }

    /// A copy, which the caller may change. Null when there is no such property.
    Value get(std::string_view property) const;

    /// Stores a snapshot of a tree of records, arrays, texts, numbers, booleans and nulls; throws for anything else.
    /// NaN and the infinities become null, and bytes that are not UTF-8 become U+FFFD.
    void set(std::string_view property, const Value& value);
    void remove(std::string_view property);

    /// Writes now whatever is not on disk yet. False when that failed.
    bool flush();

    /// Like flush(), but a write that has failed waits for the next change.
    void flushChanges();

    /// For a reader that cannot use what it found: keeps the file as it is now beside it, as "NAME.unreadable-N.json".
    /// The file is not replaced until that has succeeded.
    void keepCopyOfFile();

private:
    void load(const std::string& content);
    void setFileAside(const std::string& reason);
    void findFolderAgain();
    void write();
    std::string copyFile();
    std::string fileName() const { return _name + ".json"; }
    void complain(const std::string& action, const std::string& reason);

    FindFolder _findFolder;
    std::string _folder;
    std::string _name;
    Record _properties;
    std::string _lastComplaint;
    bool _changed = false;
    bool _writeFailed = false;
    bool _copyOwed = false;
    /// The file could not be opened, so there is no knowing what a write would destroy.
    bool _lockedOut = false;
};

} // namespace platform

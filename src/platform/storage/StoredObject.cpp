/*
 * Holds a named set of properties in memory and mirrors it to a JSON file. The constructor loads
 * the file; set() and remove() only mark a change, and flush() or flushChanges() writes the whole
 * record. Three flags guard the file: _lockedOut forbids writing, _copyOwed demands a copy first,
 * and _writeFailed lets flush() retry. Errors from the disk end in complain(), while set() lets a
 * value that cannot be stored throw.
 */
#include "platform/storage/StoredObject.h"

#include "platform/object/Error.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

/// Goes through the stored form, so that a value reads the same before and after a restart. It travels as a field
/// to have the depth that it will have in the file.
Value snapshotOf(const Value& value)
{
    return fromJson(toJson(Record{{"property", value}}))["property"];
}

} // namespace

StoredObject::StoredObject(FindFolder findFolder, std::string name)
    : _findFolder(std::move(findFolder)), _folder(_findFolder()), _name(std::move(name))
{
    try {
        // Only a failure to read arrives at the handler below and locks the file. load() deals
        // with unusable content itself, after which writing stays possible.
        if (const auto content = readFile(_folder, fileName()))
            load(*content);
    } catch (const Error& error) {
        _lockedOut = true;
        complain("open", error.what() + std::string("; it is left as it is"));
    }
}

Value StoredObject::get(std::string_view property) const
{
    return snapshotOf(_properties[property]);
}

void StoredObject::set(std::string_view property, const Value& value)
{
    _properties.set(property, snapshotOf(value));
    _changed = true;
}

void StoredObject::remove(std::string_view property)
{
    // Removing a property that is not there causes no write, and a change already pending stays
    // marked.
    _changed |= has(property);
    _properties.remove(property);
}

bool StoredObject::flush()
{
    // Marks a failed write as a change again, which is what makes this retry where flushChanges()
    // would return early.
    _changed |= _writeFailed;
    flushChanges();
    return !_writeFailed;
}

void StoredObject::flushChanges()
{
    // The mark is cleared before the attempt, so a write that fails is not repeated every time
    // this is called.
    if (!std::exchange(_changed, false))
        return;
    try {
        write();
        _writeFailed = false;
        _lastComplaint.clear();
    } catch (const Error& error) {
        _writeFailed = true;
        complain("write", error.what());
    }
}

void StoredObject::keepCopyOfFile()
{
    try {
        copyFile();
    } catch (const Error& error) {
        complain("keep a copy of", error.what());
    }
}

void StoredObject::load(const std::string& content)
{
    try {
        const Value properties = fromJson(content);
        if (!properties.isRecord())
            throw Error("The data is not a record");
        _properties = properties.asRecord();
    } catch (const Error& error) {
        setFileAside(error.what());
    }
}

void StoredObject::setFileAside(const std::string& reason)
{
    try {
        // The original is removed only once a copy exists. If copying throws, the file stays and
        // _copyOwed makes the next write try again.
        const std::string copyName = copyFile();
        removeFile(_folder, fileName());
        complain("read", reason + "; it is set aside as " + copyName);
    } catch (const Error& error) {
        complain("read", reason + "; nor can it be set aside: " + error.what());
    }
}

void StoredObject::findFolderAgain()
{
    _folder = _findFolder();
    if (_folder.empty())
        throw Error("The folder for the user's data cannot be made");
    // A file that turns up with its folder has never been read.
    _lockedOut = fileMayExist(_folder, fileName());
}

void StoredObject::write()
{
    // With no folder at construction nothing could be read, so the folder is sought again, and a
    // file found there locks the object.
    if (_folder.empty())
        findFolderAgain();
    if (_lockedOut)
        throw Error("It could not be opened, and is not overwritten");
    if (_copyOwed)
        copyFile();
    replaceFile(_folder, fileName(), toJson(_properties));
}

std::string StoredObject::copyFile()
{
    // Set before the work and cleared at the end, so an exception on the way leaves the copy owed.
    _copyOwed = true;
    std::string copyName;
    const auto content = readFile(_folder, fileName());
    // Takes the first free number, or stops at a copy with the same content. If
    // "save.unreadable-1.json" holds other data, "save.unreadable-2.json" is tried. Without a file
    // the loop is skipped and the name stays empty.
    for (int number = 1; content; ++number) {
        copyName = _name + ".unreadable-" + std::to_string(number) + ".json";
        const auto earlierCopy = readFile(_folder, copyName);
        if (!earlierCopy)
            replaceFile(_folder, copyName, *content);
        if (!earlierCopy || earlierCopy == content)
            break;
    }
    _copyOwed = false;
    return copyName;
}

void StoredObject::complain(const std::string& action, const std::string& reason)
{
    const std::string place = _folder.empty() ? "" : " in \"" + _folder + '"';
    const std::string complaint = "Cannot " + action + " " + fileName() + place + ": " + reason;
    // A repeated complaint is printed once; a successful write clears the memory, so the same
    // trouble is reported anew later.
    if (std::exchange(_lastComplaint, complaint) != complaint)
        std::fprintf(stderr, "%s\n", complaint.c_str());
}

} // namespace platform

// Told after every commit of the save: where the save's folder lives in memory (the browser
// build, whose page keeps the folder in IndexedDB), this starts writing it to lasting storage;
// on a desktop the file system already has it, and this does nothing.
#pragma once

namespace lf {

void saveCommitted();

}  // namespace lf

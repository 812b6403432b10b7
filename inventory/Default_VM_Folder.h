#pragma once

#include <QString>

// The inventory's default virtual machine folder: "Virtual Machines" in the user's documents
// folder, else "My Virtual Machines" there, else the documents folder itself, else the folder
// that holds the application bundle. Finding it also sets the application's documents folder.
class Default_VM_Folder
{
public:
    // Sets the folder's native path; answers whether its scan includes subfolders.
    static bool Find(QString *folder);
};

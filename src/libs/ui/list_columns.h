// Fits the columns of a list view to their content.
#pragma once

namespace ui {

class ListView;

// Makes each column as wide as its heading and its longest cell, within a limit that keeps one
// long text from pushing all the others out of sight. The last column takes any room that is left.
void SizeListViewColumns(ListView& list);

}  // namespace ui

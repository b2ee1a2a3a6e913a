import QtQuick

// A recycling grid: its columns share the width, and each cell is centred in its own.
ScrollList {
    columns: 4
    spacing: Theme.gap
}

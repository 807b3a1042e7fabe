// The camera window's adjuster table; the rows do their own work.
import QtQuick

AdjusterPanelForm {
}

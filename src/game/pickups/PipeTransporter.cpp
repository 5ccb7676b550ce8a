/*
 * Turns a cell's tags into an entry, an arrival or an idle marker; "vineEnd" counts only where
 * "Global" is absent.
 */
#include "pickups/PipeTransporter.h"

namespace drov {

PipeTransporter::PipeTransporter(Cell cell) : Device("PipeTransporter")
{
    if (cell.has("Global")) {
        type = cell.has("End") ? Type::Arrival : Type::Entry;
        pipeInt = cell.digit("number=");
        globDest = cell.destination();
        // "Vert" wins if both tags are there, and with neither the marker is vertical.
        horizontal = !cell.has("Vert") && cell.has("Horz");
    } else if (cell.has("vineEnd")) {
        type = Type::Arrival;
        pipeInt = PIT_EXIT;
    }
    gotoAndStop(horizontal ? "horizontal" : "vertical");
}

}

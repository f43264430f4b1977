// The hub's catalogues of texts: the ten daily tasks and the ten prizes of the draw, in
// number order.
#pragma once

namespace lf {

struct TaskList;
struct PrizeList;

const TaskList& taskCatalogue();
const PrizeList& prizeCatalogue();

}  // namespace lf

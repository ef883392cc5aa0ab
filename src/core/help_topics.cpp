/*
 * Turns a help context into a page name by searching a fixed table, passing each entry's dialog
 * resource through helpContextOf before comparing; a context that matches no entry gets the
 * contents page.
 */
#include "core/help_topics.h"

#include "core/help_context.h"

namespace qv {

const std::vector<HelpTopic>& helpTopics() {
    static const std::vector<HelpTopic> topics = {
        {129, "calc"},     {133, "res"},      {202, "wire"},      {132, "divider"},   {190, "rc"},
        {196, "rl"},       {230, "complex"},  {204, "ser_lcr"},   {224, "ser_lcr1"},  {131, "par_lcr"},
        {152, "cand_l"},   {175, "inductors"}, {203, "units"},    {220, "geometry"},
    };
    return topics;
}

std::string helpPageForContext(int context) {
    for (const HelpTopic& topic : helpTopics())
        if (helpContextOf(topic.dialogResource) == context) return topic.page;
    return helpContentsPage();
}

}  // namespace qv

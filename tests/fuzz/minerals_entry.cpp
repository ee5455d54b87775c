// SPDX-License-Identifier: GPL-3.0-or-later
#include "check.h"
#include "entries.h"
#include "optics/minerals.h"

#include <string_view>

namespace telvandor::fuzz {

// Whatever the text, every row the table keeps is one the window can take:
// indices within the sliders' range and in the order of the declared
// character, a 2V only on a biaxial row, and names to show.
int mineralsEntry(const std::uint8_t *data, std::size_t size)
{
    using optics::OpticSign;
    const optics::MineralTable table
        = optics::parseMineralTable(std::string_view(reinterpret_cast<const char *>(data), size));
    for (const optics::MineralRow &m : table.rows) {
        for (double n : { m.alfa, m.beta, m.gamma })
            FUZZ_CHECK(n >= optics::kIndexMin && n <= optics::kIndexMax, "index %.17g kept", n);
        FUZZ_CHECK(!m.nombre.empty() && !m.name.empty() && !m.grupo.empty() && !m.source.empty(),
            "row '%s' kept without a name, group or source", m.nombre.c_str());
        const bool biaxial = m.sign == OpticSign::BiaxialPositive || m.sign == OpticSign::BiaxialNegative;
        if (m.sign == OpticSign::Isotropic)
            FUZZ_CHECK(m.alfa == m.beta && m.beta == m.gamma, "isotropic '%s' with unequal indices",
                m.nombre.c_str());
        else if (biaxial)
            FUZZ_CHECK(m.alfa < m.beta && m.beta <= m.gamma, "biaxial '%s' out of order", m.nombre.c_str());
        else
            FUZZ_CHECK(m.alfa == m.beta && m.gamma != m.alfa, "uniaxial '%s' out of order", m.nombre.c_str());
        FUZZ_CHECK(m.twoVLow.has_value() == m.twoVHigh.has_value() && (!m.twoVLow || biaxial),
            "2V of '%s' half given or on a row that is not biaxial", m.nombre.c_str());
        if (m.twoVLow)
            FUZZ_CHECK(*m.twoVLow >= 0 && *m.twoVLow <= *m.twoVHigh && *m.twoVHigh <= 90, "2V %g-%g kept",
                *m.twoVLow, *m.twoVHigh);
    }
    return 0;
}

} // namespace telvandor::fuzz

// The description line of one special option of an item (a skill it carries or an option value).
#pragma once

// Writes into line (a 100-byte tooltip line) the text of the option code with its number: the skill
// table's value for skill codes, the option value byte, or the caller's value; codes without a text
// leave the line unchanged.
void FormatSkillDescription(int type, char* line, int option, int value, int callerValue);

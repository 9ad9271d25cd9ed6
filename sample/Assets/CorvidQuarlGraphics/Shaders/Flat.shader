#shader Sample/Flat
#property _Color #FFFFFF

#pass
uniform vec4 _Color;

#vertex
void main() { gl_Position = ToClip(WorldPosition()); }

#fragment
void main() { fragColor = _Color; }
